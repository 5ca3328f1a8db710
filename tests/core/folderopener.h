#pragma once

#include <QList>
#include <QTemporaryDir>
#include <QUrl>

// The desktop's opener, xdg-open, first on the path: it notes what it was asked to open, and when
// told to, fails as it does without a file manager, noisily.
class FolderOpener
{
public:
    bool install();
    void reset(bool fail);
    QList<QUrl> opened() const;

private:
    QTemporaryDir m_folder;
};
