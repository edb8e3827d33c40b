/*
 * Picks the Sender class that fits a channel's kind and hands its ownership to the caller.
 */
#include "make_sender.h"

#include "network_senders.h"

namespace quillmark {

std::unique_ptr<Sender> MakeSender(const ChannelConfig& config, DesktopSender::TrayMessage tray) {
    switch (config.kind) {
        case ChannelKind::Desktop:
            // Only this sender takes the tray callback; the others ignore it.
            return std::make_unique<DesktopSender>(config.timeoutMs, std::move(tray));
        case ChannelKind::Webhook:
            return std::make_unique<WebhookSender>(config);
        case ChannelKind::Push:
            return std::make_unique<PushSender>(config);
        case ChannelKind::Telegram:
            return std::make_unique<TelegramSender>(config);
        case ChannelKind::Email:
            return std::make_unique<EmailSender>(config);
    }
    // Reached only by a value outside the cases above.
    return nullptr;
}

}  // namespace quillmark
