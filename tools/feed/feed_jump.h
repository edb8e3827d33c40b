// A price many times the last one is more often a misread or a glitch of the
// source (a line cut short, a field of another scale) than a market move:
// it is held back until the next quote shows whether the new level stands.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillmark {

class JumpGuard {
public:
    // `factor`: the most a price may be above or below the last one passed;
    // 0 passes every price.
    explicit JumpGuard(double factor) : factor_(factor) {}

    struct Verdict {
        std::vector<std::string> passed;  // in order
        std::string message;              // what to tell the user, if anything
    };
    // `price`: the text of a positive finite number.
    Verdict Offer(const std::string& price);

private:
    bool Near(double a, double b) const;

    double factor_;
    std::optional<double> last_;  // of the last price passed
    std::string held_;
    double heldValue_ = 0;
};

}  // namespace quillmark
