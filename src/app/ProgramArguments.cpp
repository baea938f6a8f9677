/*
 * Splits the arguments into program name and documents; without a program name both stay empty.
 */
#include "app/ProgramArguments.h"

ProgramArguments::ProgramArguments(int argc, char** argv)
{
    if (argc < 1 || !argv || !argv[0]) return;
    toolkit_[0] = argv[0];
    toolkitCount_ = 1;
    for (int i = 1; i < argc && argv[i]; ++i) documents_.append(QByteArray(argv[i]));
}
