# Writes the reference text of each printed table, computed with R's own distribution
# functions, into tests/fixtures/tables/<key>.tex (lines ended by CR, as the program writes).
# Run from the repository root: Rscript tests/demos/reference/make_tables.R
out <- "tests/fixtures/tables"
cr <- "\r"
fixed <- function(x, d) { s <- sprintf(paste0("%.", d, "f"), x); s[s == paste0("-", sprintf(paste0("%.", d, "f"), 0))] <- sprintf(paste0("%.", d, "f"), 0); s }
three <- function(x) sub("^0\\.", ".", fixed(x, 3))
bymag <- function(x, a, b, c) ifelse(x > a, fixed(x, 0), ifelse(x > b, fixed(x, 1), ifelse(x > c, fixed(x, 2), fixed(x, 3))))
row <- function(label, cells) paste0(label, " ", paste0("& ", cells, " ", collapse = ""), "\\\\")
heads <- function(corner, h, spaced = TRUE) paste0(corner, paste0("& ", h, if (spaced) " " else "", collapse = ""), "\\\\ \\hline")
put <- function(key, lines) writeBin(charToRaw(paste0(paste0(lines, cr), collapse = "")), file.path(out, paste0(key, ".tex")))
dfrows <- c(1:30, seq(40, 100, 10))

small <- c(".25",".10",".05",".025",".01",".005",".001",".0005",".0001")
ps <- as.numeric(small)
title9 <- "& \\multicolumn{9}{c}{Probability $p$} \\\\"
L <- c(title9, heads("df ", small))
for (df in dfrows) L <- c(L, row(df, bymag(qt(ps, df, lower.tail = FALSE), 1000, 100, 10)))
L <- c(L, row("$\\infty$", fixed(qnorm(ps, lower.tail = FALSE), 3)))
put("T", L)
L <- c(title9, heads("$d$ ", small))
for (d in dfrows) L <- c(L, row(d, bymag(qf(ps, 1, d, lower.tail = FALSE), 1000, 100, 10)))
put("F1", L)
chi <- c(".975",".95",".25",".10",".05",".025",".01",".005",".001")
L <- c(title9, heads("df ", chi))
for (df in dfrows) L <- c(L, row(df, bymag(qchisq(as.numeric(chi), df, lower.tail = FALSE), 1000, 100, 10)))
put("Chi", L)

digits <- function(key, title, corner, rows, label, p) {
  L <- c(title, heads(corner, 0:9, FALSE))
  for (r in rows) L <- c(L, row(label(r), three(sapply(0:9, function(c) p(r, c)))))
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
  L <- c(paste0("& & \\multicolumn{9}{c}{", caption, "} \\\\"), heads(corner, cols))
  for (g in groups) {
    rl <- rowsOf(g)
    for (i in seq_along(rl)) L <- c(L, row(if (i == 1) paste0(g, " & ", rl[i]) else paste0("& ", rl[i]), cells(g, i)))
    L <- c(L, "\\hline")
  }
  put(key, L)
}
fp <- c(".100",".050",".010",".001")
grouped("F", "$n$", "$d$ & $p$ ", 1:9, 2:30, function(g) fp,
        function(d, i) bymag(qf(as.numeric(fp[i]), 1:9, d, lower.tail = FALSE), 100, 10, 1))
qp <- c(".05",".01")
grouped("Q", "$n$", "$d$ & $p$ ", 2:10, 2:30, function(g) qp,
        function(d, i) bymag(qtukey(as.numeric(qp[i]), 2:10, d, lower.tail = FALSE), 100, 10, 1))
bp <- c(".01",".05",".10",".15",".20",".25",".30",".40",".50")
blank <- function(s) ifelse(s == ".000", "", s)
grouped("Binomial", "$p$", "$n$ & $x$ ", bp, c(2:12, 15, 20), function(n) 0:n,
        function(n, i) blank(three(dbinom(i - 1, n, as.numeric(bp)))))
grouped("BinomialCumulative", "$p$", "$n$ & $x$ ", bp, c(1:12, 15, 20), function(n) 1:n,
        function(n, i) blank(three(pbinom(i - 1, n, as.numeric(bp), lower.tail = FALSE))))
# Smallest k with P(S >= k) <= p; empty when even the largest sum is too likely.
upper_critical <- function(p, support, upper) { ok <- support[upper(support) <= p + 1e-12]; if (length(ok) == 0) "" else as.character(min(ok)) }
grouped("Wilcoxon", "$n_1$", "$n_2$ & $p$ ", 2:10, 2:10, function(g) fp, function(n2, i) {
  sapply(2:10, function(n1) {
    lo <- n1 * (n1 + 1) / 2
    # rank sum S = W + lo, with W the Mann-Whitney count
    upper_critical(as.numeric(fp[i]), (lo):(lo + n1 * n2), function(k) pwilcox(k - lo - 1, n1, n2, lower.tail = FALSE))
  })
})
L <- c(title9, heads("$n$ ", small))
for (n in 2:25) {
  N <- n * (n + 1) / 2
  L <- c(L, row(n, sapply(ps, function(p) upper_critical(p, 0:N, function(k) psignrank(k - 1, n, lower.tail = FALSE)))))
}
put("SignedRank", L)
