// Registers the application core's components for layouts and handler wiring.
#pragma once

namespace cv {

class ComponentRegistry;

void RegisterCoreComponents(ComponentRegistry& registry);

}  // namespace cv
