/*
 * Builds a FluidSynth synthesizer in steps and turns notes into its on and off events on channel
 * 0. The constructor stops at the first step that fails, and Ready() then keeps the later calls
 * from touching what was not made. With device output the driver pulls the sound; with memory
 * output Render does.
 */
#include "platform/fluid/FluidNotePlayer.h"

#include "platform/Seam.h"

#include <fluidsynth.h>

namespace Platform {

FluidNotePlayer::FluidNotePlayer(const std::string& soundFont, Output output)
{
    // FluidSynth reports missing devices and files itself; the program stays quiet.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
    settings_ = new_fluid_settings();
    if (!settings_) return;
    fluid_settings_setnum(settings_, "synth.sample-rate", 44100.0);
    synth_ = new_fluid_synth(settings_);
    if (!synth_) return;
    fontLoaded_ = fluid_synth_sfload(synth_, soundFont.c_str(), 1) != FLUID_FAILED;
    if (!fontLoaded_) return;
    fluid_synth_program_change(synth_, 0, 0); // General MIDI instrument 1: the piano
    if (output == Output::SoundDevice) driver_ = new_fluid_audio_driver(settings_, synth_);
}

FluidNotePlayer::~FluidNotePlayer()
{
    // Taken down in reverse order of making: the driver draws sound from the synthesizer, which
    // was itself made from the settings.
    if (driver_) delete_fluid_audio_driver(driver_);
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

void FluidNotePlayer::PlayNote(int pitch, int velocity)
{
    if (!Ready() || pitch < 0 || pitch > 127 || velocity < 0 || velocity > 127) return;
    // Velocity 0 ends a note, as in MIDI: PlayNote(60, 0) releases what PlayNote(60, 100) started.
    if (velocity == 0) fluid_synth_noteoff(synth_, 0, pitch);
    else fluid_synth_noteon(synth_, 0, pitch, velocity);
}

std::vector<float> FluidNotePlayer::Render(int frames)
{
    if (!Ready() || frames < 1) return {};
    std::vector<float> left(static_cast<std::size_t>(frames)), right(static_cast<std::size_t>(frames));
    fluid_synth_write_float(synth_, frames, left.data(), 0, 1, right.data(), 0, 1);
    return left;
}

void InstallFluidNotePlayer()
{
    static FluidNotePlayer player;
    Seam<NotePlayer>::Install(&player);
}

} // namespace Platform
