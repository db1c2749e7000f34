/*
 * Keeps one translator behind a plain pointer. ensure and load create it on demand; get returns
 * null before that and after release.
 */
#include "shell/startup/programtranslator.h"

#include "translation/teskTranslatorManage.h"

#include <QCoreApplication>
#include <QTranslator>

namespace program_translator {
namespace {
QTranslator *g_translator = nullptr;
}

QTranslator *get() { return g_translator; }

QTranslator *ensure()
{
    if (!g_translator)
        g_translator = new QTranslator;
    return g_translator;
}

void release()
{
    if (!g_translator)
        return;
    QCoreApplication::removeTranslator(g_translator);
    delete g_translator;
    // Back to null, so a later ensure creates a new translator instead of returning the deleted
    // one.
    g_translator = nullptr;
}

bool load(const QString &file)
{
    return load_translator(ensure(), file, QStringLiteral(":/translations"));
}

} // namespace program_translator
