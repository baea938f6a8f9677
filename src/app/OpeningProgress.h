#pragma once
// The progress of opening a file, pasted data or a session, read beside the window thread
// (an opening's BesideWork step): the part done is told to the work, whose progress and
// Cancel show over the frame past 0.3 s, and the work's stop ends the reading. Told at most
// every TellEveryMicroseconds of the platform clock from the opening's start, and the end
// always: a reading reports at every block of rows, and each telling takes the lock the
// window thread reads it under.
#include "beside/BesideWork.h"

class OpeningProgress {
public:
    explicit OpeningProgress(BesideWork::Run& run);
    OpeningProgress(const OpeningProgress&) = delete;
    OpeningProgress& operator=(const OpeningProgress&) = delete;

    // The part of the opening done (0 to 1); false once the opening is stopped.
    bool Step(double done);

    static constexpr double TellEveryMicroseconds = 20000;

private:
    BesideWork::Run& run_;
    // When the progress was last told (at first, when the opening started).
    double told_;
};
