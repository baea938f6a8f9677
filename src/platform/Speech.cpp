/*
 * Hands each text to the speaker now installed; when there is none, a silent default drops it.
 */
#include "platform/Speech.h"

namespace Platform {
namespace {

class Silence final : public Speaker {
public:
    void Speak(const std::string&) override {}
};

} // namespace

Speaker& Speaker::Default()
{
    static Silence silence;
    return silence;
}

void Speak(const std::string& text) { Seam<Speaker>::Current().Speak(text); }

} // namespace Platform
