/*
 * Treats a missing opener like one that fails, and logs both.
 */
#include "engine/platform/links.h"

#include "engine/core/log.h"

namespace jovra {

void Links::Open(const std::string& url) const {
    if (!opener || !opener(url)) Log("Could not open {}", url);
}

} // namespace jovra
