#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QUrl>

namespace fuzzing {

// A finished HTTP reply holding a body from the fuzzer, for the clients whose reply handler takes
// the reply itself.
class FuzzReply : public QNetworkReply
{
public:
    FuzzReply(const QUrl &url, int status, const QByteArray &body);

    void abort() override { }
    qint64 bytesAvailable() const override { return m_body.size() - m_offset + QNetworkReply::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    QByteArray m_body;
    qint64 m_offset = 0;
};

} // namespace fuzzing
