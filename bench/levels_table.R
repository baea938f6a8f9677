# R's table() on the many-level data of bench_analyses_levels, for comparison:
#   bench_analyses_levels write /tmp/levels.txt ROWS LEVELS 20
#   Rscript bench/levels_table.R /tmp/levels.txt self|by|alone
# Prints the time of table() (best of three) and the R process's peak memory (VmHWM).
args <- commandArgs(trailingOnly = TRUE)
d <- read.delim(args[1], colClasses = c("character", "character", "numeric"))
peak <- function() {
  s <- readLines("/proc/self/status")
  as.numeric(sub("[^0-9]*([0-9]+).*", "\\1", s[grepl("^VmHWM", s)])) / 1024
}
run <- switch(args[2],
  self = function() table(d$Id, d$Id),
  by = function() table(d$Id, d$G),
  alone = function() table(d$Id))
times <- sapply(1:3, function(i) system.time(t <- tryCatch(run(), error = function(e) conditionMessage(e)))[["elapsed"]])
cat(sprintf("R %-5s %8d rows %7d levels  table() %.3f s  peak %.0f MB  %s\n", args[2], nrow(d),
            length(unique(d$Id)), min(times), peak(), if (is.character(t)) t else paste(dim(t), collapse = " x ")))
