#ifndef SHELL_PROGRAMTRANSLATOR_H
#define SHELL_PROGRAMTRANSLATOR_H

#include <QString>

class QTranslator;

// The one translator of the program's own texts, shared by the title bars:
// the first title bar creates it, the first one destroyed deletes it.
namespace program_translator {

QTranslator *get();
QTranslator *ensure();
void release();

// Loads ":/translations/<file>" into the translator (dropping what it held),
// taking it out of the application first; the caller installs it again.
bool load(const QString &file);

} // namespace program_translator

#endif // SHELL_PROGRAMTRANSLATOR_H
