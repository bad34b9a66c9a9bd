/*
 * Runs the update check without blocking the window. UpdateCheck sends one GET built by
 * VersionRequest and watches it three ways: the reply's end, its download progress and a
 * single-shot deadline. Excess progress and the deadline both abort the reply, which still ends in
 * ReplyFinished. ReplyFinished decodes the body only when Succeeded, counts a non-blank answer,
 * reports through report_ and deletes the check.
 */
#include "core/ui/updatenotice.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "core/updaterule.h"
#include "model/variabl.h"
#include "platform/settingsdir.h"
#include "platform/ui/dialogs.h"

namespace {

// The version text is a line or two; anything longer is not that text.
constexpr qint64 MaxAnswerBytes = 64 * 1024;

QNetworkRequest VersionRequest(const UpdateCheckSettings& settings)
{
    QNetworkRequest request(settings.address);
    request.setSslConfiguration(settings.tls);
    request.setRawHeader("Accept", "text/plain, text/html;q=0.9, */*;q=0.8");
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Vimsta/18.2"));
    return request;
}

}  // namespace

QUrl UpdateCheckAddress()
{
    return ConfiguredUpdateAddress(SettingsDir(), QStringLiteral(VIMSTA_UPDATE_ADDRESS));
}

QString MakerDomain()
{
    return UpdateCheckAddress().host();
}

UpdateCheckSettings DefaultUpdateCheckSettings()
{
    UpdateCheckSettings settings;
    settings.address = UpdateCheckAddress();
    return settings;
}

UpdateCheck::UpdateCheck(const UpdateCheckSettings& settings, UpdateCheckReport report, QObject* owner)
    : QObject(owner), report_(std::move(report))
{
    // Parented to the check, so the manager and its reply go away when the check deletes itself or
    // its owner is deleted.
    auto* manager = new QNetworkAccessManager(this);
    reply_ = manager->get(VersionRequest(settings));
    connect(reply_, &QNetworkReply::finished, this, &UpdateCheck::ReplyFinished);
    connect(reply_, &QNetworkReply::downloadProgress, this, &UpdateCheck::AbortIfTooLong);

    deadline_.setSingleShot(true);
    // On time-out the reply is aborted rather than the check deleted, so finished still fires and
    // ReplyFinished reports the failure.
    connect(&deadline_, &QTimer::timeout, reply_, &QNetworkReply::abort);
    deadline_.start(settings.timeout);
}

void UpdateCheck::AbortIfTooLong(qint64 bytesReceived)
{
    if (bytesReceived > MaxAnswerBytes)
        reply_->abort();
}

bool UpdateCheck::Succeeded() const
{
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Repeats the size limit, so a body larger than MaxAnswerBytes counts as a failure even when
    // the progress check did not abort it.
    return reply_->error() == QNetworkReply::NoError && status >= 200 && status < 300 &&
           reply_->bytesAvailable() <= MaxAnswerBytes;
}

QString UpdateCheck::Answer() const
{
    if (!Succeeded())
        return QString();
    return DecodeUpdateAnswer(reply_->readAll(),
                              reply_->header(QNetworkRequest::ContentTypeHeader).toString());
}

void UpdateCheck::ReplyFinished()
{
    deadline_.stop();
    const QString answer = Answer();
    // An answer without text names no version: the check has failed rather than show an empty box.
    if (!answer.trimmed().isEmpty()) {
        // Counted before the notice, whose message box waits for the user.
        const bool due = UpdateNoticeDue(answer, UpdateNoticeCount);
        ++UpdateNoticeCount;
        if (due && report_.showNotice)
            report_.showNotice(UpdateNoticeText(answer));
    } else if (report_.showFailure) {
        report_.showFailure();
    }
    // deleteLater rather than delete, because this runs inside the reply's finished signal.
    deleteLater();
}

UpdateCheck* StartUpdateCheck(const UpdateCheckSettings& settings, UpdateCheckReport report, QObject* owner)
{
    if (settings.address.isEmpty())
        return nullptr;
    return new UpdateCheck(settings, std::move(report), owner);
}

UpdateCheck* StartUpdateCheck(QLabel* failureLabel, const UpdateCheckSettings& settings)
{
    // Hidden first, so a label left visible by an earlier failed check does not stay up while this
    // one runs.
    failureLabel->hide();
    UpdateCheckReport report;
    report.showNotice = [](const QString& text) { ShowMessage(text); };
    report.showFailure = [failureLabel] { failureLabel->show(); };
    // failureLabel as owner: deleting the label deletes the check with it, so showFailure cannot
    // run after the label is gone.
    return StartUpdateCheck(settings, std::move(report), failureLabel);
}
