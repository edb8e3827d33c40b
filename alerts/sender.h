// What a channel does with one message: one attempt at delivering it, made on
// the channel's own worker thread, so it may block up to its timeout.
#pragma once

#include <QString>

#include "alert_event.h"

namespace quillmark {

struct DeliveryResult {
    bool delivered = false;
    QString reason;  // why not; never a secret
};

class Sender {
public:
    virtual ~Sender() = default;
    virtual DeliveryResult Deliver(const AlertMessage& message) = 0;
};

}  // namespace quillmark
