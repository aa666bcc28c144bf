/*
 * Fetches the update list and its signature side by side. Once both replies have finished, it
 * checks the signature against the built-in keys and the site's keys, and emits updateFound when
 * the list's entry for this version is newer than the running one. Every path, including an
 * unusable setup, ends in finish(), which emits done and schedules the object's deletion. The
 * replies are children of the object, so they are deleted with it.
 */
#include "update/models/TUpdateThread.h"

#include "update/models/UpdateList.h"
#include "update/models/UpdateServer.h"
#include "update/models/UpdateSignature.h"

#include <QNetworkReply>

namespace werdana {

TUpdateThread::TUpdateThread(UpdateSite site, QString programVersion, QObject *parent)
    : QObject(parent), m_site(std::move(site)), m_version(std::move(programVersion))
{
}

void TUpdateThread::start()
{
    // Without a version key or a valid list address there is nothing to ask for; done is still
    // emitted, so the caller's cleanup runs.
    if (!m_site.server.isSet() || UpdateVersionKey(m_version).isEmpty()
        || !QUrl(m_site.server.listAddress(), QUrl::StrictMode).isValid()) {
        finish();
        return;
    }
    m_list = get(m_site.server.listAddress(), UpdateListSizeLimit);
    m_signature = get(m_site.server.listSignatureAddress(), UpdateSignatureSizeLimit);
}

QNetworkReply *TUpdateThread::get(const QString &address, qint64 limit)
{
    QNetworkReply *reply = m_network.get(UpdateRequest(QUrl(address, QUrl::StrictMode), m_version));
    reply->setParent(this);
    ++m_pending;
    const UpdateServer server = m_site.server;
    // Under the user-verified redirect policy each redirect waits for approval; one that is
    // refused is aborted and finishes with an error.
    connect(reply, &QNetworkReply::redirected, reply, [reply, server](const QUrl &target) {
        if (RedirectAllowed(reply->url(), target, server))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    // Aborts as soon as more than the limit has arrived, whatever length the server announced.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit](qint64 received, qint64) {
        if (received > limit)
            reply->abort();
    });
    // The counter makes evaluate run once, after the second reply finishes, when both pointers are
    // set and both replies are complete.
    connect(reply, &QNetworkReply::finished, this, [this] {
        if (--m_pending == 0)
            evaluate();
    });
    return reply;
}

void TUpdateThread::evaluate()
{
    // A failed reply, a bad signature or no newer entry all end without a word, as the quiet check
    // requires.
    if (m_list->error() == QNetworkReply::NoError && m_signature->error() == QNetworkReply::NoError) {
        const QByteArray list = m_list->readAll();
        const QByteArray signature = m_signature->readAll();
        const QStringList keys = BuiltInUpdateKeys() + m_site.keys;
        if (VerifyUpdateSignature(SignedFile::List, Sha256(list), signature, keys) == SignatureVerdict::Valid) {
            const std::optional<UpdateEntry> entry =
                ParseUpdateEntry(ZnajdzAktualizacje(UpdateVersionKey(m_version), UpdateListLines(list)));
            if (entry && IsNewerRelease(entry->version, m_version))
                emit updateFound();
        }
    }
    finish();
}

void TUpdateThread::finish()
{
    emit done();
    deleteLater();
}

} // namespace werdana
