# Writes ../RReference.h: reference values from R for the density tests.
# Run from this folder with `Rscript make_reference.R`; the tests never call R.
fmt <- function(v) {
  rows <- split(sprintf("%.17g", v), (seq_along(v) - 1) %/% 4)
  paste0("\n    ", paste(sapply(rows, paste, collapse = ", "), collapse = ",\n    "), "\n")
}
out <- character()
emit <- function(name, v) {
  out <<- c(out, sprintf("inline const std::vector<double> %s{%s};", name, fmt(v)))
}

# Complex transform: R's fft has the exponent exp(-2 pi i jk/N), unscaled; inverse = TRUE has +.
set.seed(7)
z <- complex(real = round(rnorm(16), 6), imaginary = round(rnorm(16), 6))
interleave <- function(w) as.vector(rbind(Re(w), Im(w)))
emit("ComplexInput", interleave(z))
emit("ComplexMinus", interleave(fft(z)))
emit("ComplexPlus", interleave(fft(z, inverse = TRUE)))

# Real transform of 12 values, zero-padded to 16, exponent +: the conjugate of R's fft.
h <- round(rnorm(12), 6)
H <- Conj(fft(c(h, rep(0, 4))))
packed <- c(Re(H[1]), Re(H[9]), as.vector(rbind(Re(H[2:8]), Im(H[2:8]))))
emit("RealInput", h)
emit("RealPacked", packed)

# Kernel density estimates of the Old Faithful eruption times on the window's grid: bandwidth
# setting 10, h = equivalence factor * range / 10, grid from min - 3h to max + 3h, 256 points.
x <- faithful$eruptions
emit("Eruptions", x)
estimate <- function(factor, rkernel, bwscale, direct = NULL) {
  h <- factor * (max(x) - min(x)) / 10
  lo <- min(x) - 3 * h
  hi <- max(x) + 3 * h
  g <- lo + (1:256) * (hi - lo) / 256
  if (!is.null(direct)) return(sapply(g, function(t) mean(direct((t - x) / h)) / h))
  d <- density(x, bw = h * bwscale, kernel = rkernel, n = 2^16, from = lo, to = hi)
  approx(d$x, d$y, xout = g, rule = 2)$y
}
emit("GaussianDensity", estimate(1, "gaussian", 1))
emit("UniformDensity", estimate(1.74, "rectangular", 1 / sqrt(3)))
emit("TriangleDensity", estimate(2.432, "triangular", 1 / sqrt(6)))
emit("BiweightDensity", estimate(2.623, "biweight", 1 / sqrt(7)))
emit("EpanechnikovDensity", estimate(2.214, "epanechnikov", 1))
emit("CosineDensity", estimate(2.275, "optcosine", sqrt(1 - 8 / pi^2)))
triweight <- function(u) ifelse(abs(u) <= 1, 35 / 32 * (1 - u^2)^3, 0)
emit("TriweightDensity", estimate(2.978, NULL, NULL, direct = triweight))

# Lifetime densities at x = 0.5, 1, 2.5 by R's own distribution functions.
at <- c(0.5, 1, 2.5)
emit("LifetimeAt", at)
emit("NormalAt", dnorm(at, 1.5, 0.8))
emit("ExponentialAt", dexp(at, 1 / 2))
emit("Weibull2At", dweibull(at, 1.7, 2))
emit("Weibull3At", dweibull(at - 0.3, 1.7, 2))
emit("WeibullMixtureAt", 0.3 * dweibull(at, 1.7, 2) + 0.7 * dweibull(at, 0.8, 3))
emit("WeibullMixtureCommonAt", 0.3 * dweibull(at, 1.7, 2) + 0.7 * dweibull(at, 1.7, 3))
emit("WeibullMultiplicativeAt",
     dweibull(at, 1.7, 2) * pweibull(at, 0.8, 3) + dweibull(at, 0.8, 3) * pweibull(at, 1.7, 2))
emit("WeibullCompetingRiskAt",
     dweibull(at, 1.7, 2) * pweibull(at, 0.8, 3, lower.tail = FALSE) +
       dweibull(at, 0.8, 3) * pweibull(at, 1.7, 2, lower.tail = FALSE))
# If 1/X is Weibull with shape b and scale 1/e, X is inverse Weibull with scale e and shape b.
emit("InverseWeibullAt", dweibull(1 / at, 1.7, 1 / 2) / at^2)

writeLines(c("#pragma once",
             "// Reference values computed by R 4.2 (reference/make_reference.R); frozen here so that",
             "// the tests never call R.",
             "#include <vector>", "", "namespace RReference {", "", out, "", "} // namespace RReference"),
           "../RReference.h")
