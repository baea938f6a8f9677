#pragma once
// The note player of the program: a FluidSynth synthesizer with a General MIDI sound font,
// instrument 1 (a piano) on channel 0. Without the sound font, or without a sound device,
// the notes are silent; nothing fails.
#include "platform/NotePlayer.h"

#include <string>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_audio_driver_t;

namespace Platform {

class FluidNotePlayer final : public NotePlayer {
public:
    enum class Output { SoundDevice, Memory };
    // The General MIDI sound font the program plays with.
    static constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

    explicit FluidNotePlayer(const std::string& soundFont = SoundFont, Output output = Output::SoundDevice);
    ~FluidNotePlayer() override;
    FluidNotePlayer(const FluidNotePlayer&) = delete;
    FluidNotePlayer& operator=(const FluidNotePlayer&) = delete;

    // True when the synthesizer runs with its sound font loaded.
    bool Ready() const { return synth_ && fontLoaded_; }
    void PlayNote(int pitch, int velocity) override;
    // Memory output: the next frames of the left channel (44.1 kHz); empty when not ready.
    std::vector<float> Render(int frames);

private:
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_audio_driver_t* driver_ = nullptr;
    bool fontLoaded_ = false;
};

// Installs the program's note player for the rest of the run.
void InstallFluidNotePlayer();

} // namespace Platform
