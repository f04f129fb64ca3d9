#pragma once

#include <memory>

namespace Velmora::AdManagement {
class Mediator;
}

namespace Velmora::AdManagement::Common {

/// Earned, and waiting for the next frame to be paid.
struct Reward {
    std::shared_ptr<Mediator> mediator;
    int amount = 0;
};

}  // namespace Velmora::AdManagement::Common
