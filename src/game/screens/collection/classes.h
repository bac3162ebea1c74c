#pragma once

namespace brontel {

void RegisterCollectionClasses();

}  // namespace brontel
