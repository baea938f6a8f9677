# Accurate upper quantiles of the studentized range by direct numerical integration, for
# the reference text of the studentized range table (R's own ptukey/qtukey lose accuracy
# at small error degrees of freedom). Prints "d p k q" lines; kept as
# tests/fixtures/tables/studentized-range-quantiles.txt (below a comment line). It takes about
# half an hour.
W <- function(w, k) {  # P(range of k standard normals <= w)
  sapply(w, function(wi) if (wi <= 0) 0 else
    k * integrate(function(z) dnorm(z) * pmax(pnorm(z) - pnorm(z - wi), 0)^(k - 1),
                  -Inf, Inf, rel.tol = 1e-11, subdivisions = 500L)$value)
}
ptr <- function(q, k, df) {  # P(Q <= q)
  f <- function(s) W(q * s, k) * dchisq(df * s^2, df) * 2 * df * s
  integrate(f, 0, Inf, rel.tol = 1e-10, subdivisions = 500L)$value
}
for (d in 2:30) for (p in c(0.05, 0.01)) for (k in 2:10) {
  q <- uniroot(function(q) (1 - ptr(q, k, d)) - p, c(0.5, 200), tol = 1e-10)$root
  cat(d, p, k, sprintf("%.10f", q), "\n")
}
