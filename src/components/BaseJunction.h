#pragma once

#include "model/BaseConnector.h"
#include "model/Element.h"

#include <memory>
#include <vector>

// A wiring piece whose terminals are joined by internal connectors that stay
// closed for good: the junction pieces and the diode.
class BaseJunction : public Element {
public:
    static constexpr std::uint64_t kKind = Kind::JUNCTION;

    BaseJunction(MProject* project, double x, double y);
    ~BaseJunction() override;

    // The internal connectors, owned; each is listed at both its terminals.
    std::vector<std::shared_ptr<BaseConnector>> baseConnectors;

    void resetState() override;
    void clearValues() override;
};
