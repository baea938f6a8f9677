#pragma once
// The note player: sounds a note number (MIDI numbering, 0 to 127) on a piano with a
// velocity from 0 to 127, velocity 0 ending the note. Until the program installs the real
// player, notes are silent.
namespace Platform {

class NotePlayer {
public:
    virtual ~NotePlayer() = default;
    virtual void PlayNote(int pitch, int velocity) = 0;
    static NotePlayer& Default(); // silent
};

void PlayNote(int pitch, int velocity);

} // namespace Platform
