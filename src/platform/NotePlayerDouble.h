#pragma once
// A note player for tests: records every note with the clock reading at which it was sent,
// and sounds nothing. It is installed for its own lifetime.
#include "platform/NotePlayer.h"
#include "platform/Platform.h"
#include "platform/Seam.h"

#include <vector>

namespace Platform {

class RecordingNotePlayer final : public NotePlayer {
public:
    struct Sent {
        double Microseconds = 0;
        int Pitch = 0;
        int Velocity = 0;
        friend bool operator==(const Sent&, const Sent&) = default;
    };

    RecordingNotePlayer() : install_(this) {}
    void PlayNote(int pitch, int velocity) override { Notes.push_back({Platform::Microseconds(), pitch, velocity}); }

    std::vector<Sent> Notes;

private:
    ScopedInstall<NotePlayer> install_;
};

} // namespace Platform
