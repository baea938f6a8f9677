#pragma once
// How a tally counts a row: once, or as the observations the data set's counts say it stands
// for (DataModel::CountOf), a row counted 0 left out. A window that takes the counts asks
// for them; every other tally counts each row once.
enum class RowWeight { Once, Counted };
