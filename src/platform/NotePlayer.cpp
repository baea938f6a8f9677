/*
 * Passes each note to the player now installed, or to a silent one when there is none.
 */
#include "platform/NotePlayer.h"

#include "platform/Seam.h"

namespace Platform {

namespace {

class SilentPlayer final : public NotePlayer {
public:
    void PlayNote(int, int) override {}
};

} // namespace

NotePlayer& NotePlayer::Default()
{
    static SilentPlayer silent;
    return silent;
}

void PlayNote(int pitch, int velocity) { Seam<NotePlayer>::Current().PlayNote(pitch, velocity); }

} // namespace Platform
