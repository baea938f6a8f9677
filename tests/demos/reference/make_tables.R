# Writes the reference text of each printed table, computed with R's own distribution
# functions, into tests/fixtures/tables/<key>.tex (lines ended by CR, as the program writes).
# Run from the repository root: Rscript tests/demos/reference/make_tables.R
out <- "tests/fixtures/tables"
cr <- "\r"
# Rounds to d decimals (one d per value or one for all), an exact half away from zero, and
# never writes a negative zero. Values within a millionth of a unit of the last place from a
# half are marked as ties: a correct program may round them either way.
fixed <- function(x, d) {
  d <- rep_len(d, length(x))
  long <- sprintf(paste0("%.", d + 25, "f"), x)
  exact <- substring(long, nchar(long) - 24) == paste0("5", strrep("0", 24))
  x[exact] <- x[exact] * (1 + 1e-15)
  s <- sprintf(paste0("%.", d, "f"), x)
  zero <- sprintf(paste0("%.", d, "f"), 0)
  s[s == paste0("-", zero)] <- zero[s == paste0("-", zero)]
  scaled <- abs(x) * 10^d
  attr(s, "tie") <- abs(scaled - floor(scaled) - 0.5) < 1e-6
  s
}
keep <- function(s, like) { attr(s, "tie") <- attr(like, "tie"); s }
three <- function(x) { f <- fixed(x, 3); keep(sub("^0\\.", ".", f), f) }
bymag <- function(x, a, b, c) fixed(x, ifelse(x > a, 0, ifelse(x > b, 1, ifelse(x > c, 2, 3))))
row <- function(label, cells) { r <- paste0(label, " ", paste0("& ", cells, " ", collapse = ""), "\\\\"); t <- attr(cells, "tie"); attr(r, "ties") <- if (is.null(t)) integer(0) else which(t); r }
heads <- function(corner, h, spaced = TRUE) paste0(corner, paste0("& ", h, if (spaced) " " else "", collapse = ""), "\\\\ \\hline")
ties <- character(0)
put <- function(key, lines) {
  for (i in seq_along(lines)) for (j in attr(lines[[i]], "ties")) ties <<- c(ties, paste(key, i, j))
  writeBin(charToRaw(paste0(paste0(unlist(lines), cr), collapse = "")), file.path(out, paste0(key, ".tex")))
}
dfrows <- c(1:30, seq(40, 100, 10))

small <- c(".25",".10",".05",".025",".01",".005",".001",".0005",".0001")
ps <- as.numeric(small)
title9 <- "& \\multicolumn{9}{c}{Probability $p$} \\\\"
L <- list(title9, heads("df ", small))
for (df in dfrows) L <- c(L, list(row(df, bymag(qt(ps, df, lower.tail = FALSE), 1000, 100, 10))))
L <- c(L, list(row("$\\infty$", fixed(qnorm(ps, lower.tail = FALSE), 3))))
put("T", L)
L <- list(title9, heads("$d$ ", small))
for (d in dfrows) L <- c(L, list(row(d, bymag(qf(ps, 1, d, lower.tail = FALSE), 1000, 100, 10))))
put("F1", L)
chi <- c(".975",".95",".25",".10",".05",".025",".01",".005",".001")
L <- list(title9, heads("df ", chi))
for (df in dfrows) L <- c(L, list(row(df, bymag(qchisq(as.numeric(chi), df, lower.tail = FALSE), 1000, 100, 10))))
put("Chi", L)

digits <- function(key, title, corner, rows, label, p) {
  L <- list(title, heads(corner, 0:9, FALSE))
  for (r in rows) L <- c(L, list(row(label(r), three(sapply(0:9, function(c) p(r, c))))))
  put(key, L)
}
digits("Z", "& \\multicolumn{10}{c}{Second decimal place of $z$} \\\\", "$z$ ", 0:39, function(r) fixed(r/10, 1),
       function(r, c) pnorm(r/10 + c/100, lower.tail = FALSE))
digits("Tdf", "& \\multicolumn{10}{c}{Second decimal place of $t$} \\\\", "$t$ ", 0:39, function(r) fixed(r/10, 1),
       function(r, c) pt(r/10 + c/100, 4, lower.tail = FALSE))
digits("Fdf", "& \\multicolumn{10}{c}{First decimal place of $f$} \\\\", "$f$ ", 0:19, function(r) r,
       function(r, c) pf(r + c/10, 1, 27, lower.tail = FALSE))
digits("Chidf", "& \\multicolumn{10}{c}{First decimal place of $x$} \\\\", "$x$ ", 0:16, function(r) r,
       function(r, c) pchisq(r + c/10, 2, lower.tail = FALSE))
models <- list("17-1" = function(x) punif(x, 150, 190, lower.tail = FALSE),
               "17-2" = function(x) ifelse(x >= 170, (190 - x)^2 / 800, 1 - (x - 150)^2 / 800),
               "18-1" = function(x) pnorm(x, 167, 6.6, lower.tail = FALSE))
for (key in names(models))
  digits(key, "& \\multicolumn{10}{c}{Digits of $x$} \\\\", "$x$ ", 15:18, function(r) 10 * r,
         function(r, c) models[[key]](10 * r + c))

grouped <- function(key, caption, corner, cols, groups, rowsOf, cells) {
  L <- list(paste0("& & \\multicolumn{9}{c}{", caption, "} \\\\"), heads(corner, cols))
  for (g in groups) {
    rl <- rowsOf(g)
    for (i in seq_along(rl)) L <- c(L, list(row(if (i == 1) paste0(g, " & ", rl[i]) else paste0("& ", rl[i]), cells(g, i))))
    L <- c(L, list("\\hline"))
  }
  put(key, L)
}
fp <- c(".100",".050",".010",".001")
grouped("F", "$n$", "$d$ & $p$ ", 1:9, 2:30, function(g) fp,
        function(d, i) bymag(qf(as.numeric(fp[i]), 1:9, d, lower.tail = FALSE), 100, 10, 1))
qp <- c(".05",".01")
# R's qtukey loses digits at small degrees of freedom; the quantiles come from a direct
# numerical integration (studentized_range.R, run once; its output is kept as a fixture).
sq <- read.table(file.path(out, "studentized-range-quantiles.txt"), col.names = c("d", "p", "k", "q"))
grouped("Q", "$n$", "$d$ & $p$ ", 2:10, 2:30, function(g) qp,
        function(d, i) bymag(sq$q[sq$d == d & abs(sq$p - as.numeric(qp[i])) < 1e-9][order(sq$k[sq$d == d & abs(sq$p - as.numeric(qp[i])) < 1e-9])], 100, 10, 1))
bp <- c(".01",".05",".10",".15",".20",".25",".30",".40",".50")
point <- function(x, n, p) choose(n, x) * p^x * (1 - p)^(n - x)
blank <- function(s) keep(ifelse(s == ".000", "", s), s)
grouped("Binomial", "$p$", "$n$ & $x$ ", bp, c(2:12, 15, 20), function(n) 0:n,
        function(n, i) blank(three(point(i - 1, n, as.numeric(bp)))))
grouped("BinomialCumulative", "$p$", "$n$ & $x$ ", bp, c(1:12, 15, 20), function(n) 1:n,
        function(n, i) blank(three(sapply(as.numeric(bp), function(p) sum(point(i:n, n, p))))))
# Smallest k with P(S >= k) <= p; empty when even the largest sum is too likely.
upper_critical <- function(p, support, upper) { ok <- support[upper(support) <= p + 1e-12]; if (length(ok) == 0) "" else as.character(min(ok)) }
grouped("Wilcoxon", "$n_1$", "$n_2$ & $p$ ", 2:10, 2:10, function(g) fp, function(n2, i) {
  sapply(2:10, function(n1) {
    lo <- n1 * (n1 + 1) / 2
    # rank sum S = W + lo, with W the Mann-Whitney count
    upper_critical(as.numeric(fp[i]), (lo):(lo + n1 * n2), function(k) pwilcox(k - lo - 1, n1, n2, lower.tail = FALSE))
  })
})
L <- list(title9, heads("$n$ ", small))
for (n in 2:25) {
  N <- n * (n + 1) / 2
  L <- c(L, list(row(n, sapply(ps, function(p) upper_critical(p, 0:N, function(k) psignrank(k - 1, n, lower.tail = FALSE))))))
}
put("SignedRank", L)
writeLines(ties, file.path(out, "ties.txt"))
