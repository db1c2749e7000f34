/*
 * Sets up a frameless dialog for opening several existing files and keeps a global pointer to the
 * one created last, which is null when that one is gone.
 */
#include "shell/widgets/stdcustomfiledialog.h"

namespace {
StdCustomFileDialog* g_current = nullptr;
}

StdCustomFileDialog::StdCustomFileDialog(QWidget* parent, const QString& caption, const QString& directory,
                                         const QString& filter)
    : QFileDialog(parent, caption, directory, filter)
{
    g_current = this;
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAcceptMode(QFileDialog::AcceptOpen);
    setViewMode(QFileDialog::Detail);
    setFileMode(QFileDialog::ExistingFiles);
    setFocusPolicy(Qt::NoFocus);
}

StdCustomFileDialog::~StdCustomFileDialog()
{
    // A later dialog may have registered since; its entry must survive this one.
    if (g_current == this)
        g_current = nullptr;
}

StdCustomFileDialog* StdCustomFileDialog::currentInstance()
{
    return g_current;
}
