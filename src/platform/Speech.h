#pragma once
// Speech synthesis of a sentence, behind a seam: a call stops what still plays and returns
// at once while the speech goes on. The default is silent; the program installs the real
// synthesizer, tests a recording double (TestDoubles.h), so that no test makes sound.
#include "platform/Seam.h"

#include <string>

namespace Platform {

class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void Speak(const std::string& text) = 0;
    static Speaker& Default(); // silent
};

void Speak(const std::string& text);

} // namespace Platform
