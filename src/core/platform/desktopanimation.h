#pragma once

#include <QObject>
#include <optional>

class QDBusVariant;

namespace platform {

// Whether the desktop animates its windows, the counterpart of SPI_GETCLIENTAREAANIMATION, read
// from the desktop portal without ever waiting on it: each question sends a read and answers with
// what the last read said, nullopt before the first answer or when the desktop gives none, so that
// the caller keeps what it had. DesktopAnimation::instance() tells when an answer comes.
std::optional<bool> clientAreaAnimation();

// The portal's "enable-animations": read when asked, and followed as the desktop changes it.
class DesktopAnimation : public QObject
{
    Q_OBJECT

public:
    // The one reader of the application, made on first use and owned by the application object.
    static DesktopAnimation *instance();

    std::optional<bool> lastAnswer() const { return m_answer; }
    // Sends a read, or one more after the read on its way.
    void ask();

signals:
    // A read has answered, or the desktop announced a change.
    void answered();

private slots:
    void portalSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    explicit DesktopAnimation(QObject *parent);

    std::optional<bool> m_answer;
    bool m_asking = false;
    bool m_askAgain = false;
    bool m_following = false;
};

} // namespace platform
