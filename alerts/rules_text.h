// A channel's rules in a line, for the Alerts dialog.
#pragma once

#include <QString>

#include "alert_config.h"

namespace quillmark {

QString DescribeRules(const ChannelConfig& channel);

}  // namespace quillmark
