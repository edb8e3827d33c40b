// The sender of a channel's kind.
#pragma once

#include <memory>

#include "alert_config.h"
#include "desktop_sender.h"

namespace quillmark {

std::unique_ptr<Sender> MakeSender(const ChannelConfig& config,
                                   DesktopSender::TrayMessage tray = {});

}  // namespace quillmark
