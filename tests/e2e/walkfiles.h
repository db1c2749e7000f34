#ifndef TESTS_E2E_WALKFILES_H
#define TESTS_E2E_WALKFILES_H

#include <QString>
#include <QStringList>

// The small fixed set of real files a walk answers file dialogs with: what a
// user's folders hold (a photo, a camera's turned photo, a cut-out with
// alpha, a short clip, a phone's turned clip) and what they should not (a
// broken file, a picture-bomb header, a path that is gone by the time it is
// read), plus an output folder and one nobody may write to.
class WalkFiles
{
public:
    // Makes the files under folder; false with errorString() when one could not be made.
    bool make(const QString& folder);
    QString errorString() const { return m_error; }

    // Every file a dialog may be given, the missing one included.
    QStringList all() const { return m_files; }
    // A file that exists when the dialog takes it and is gone right after.
    QString vanishing() const { return m_folder + QStringLiteral("/vanishing.jpg"); }
    // Puts the vanishing file back; call before it is offered again.
    bool restoreVanishing() const;
    // The short clip, with sound.
    QString clip() const { return m_folder + QStringLiteral("/clip.mp4"); }
    QString missing() const { return m_folder + QStringLiteral("/missing.jpg"); }
    QString outputFolder() const { return m_folder + QStringLiteral("/out"); }
    QString lockedFolder() const { return m_folder + QStringLiteral("/locked"); }
    QString folder() const { return m_folder; }

private:
    bool makePictures();
    bool makeVideos();

    QString m_folder;
    QStringList m_files;
    QString m_error;
};

#endif // TESTS_E2E_WALKFILES_H
