// Registers the avatar editor's components for layouts.
#pragma once

namespace cv {

class ComponentRegistry;

void RegisterEditorComponents(ComponentRegistry& registry);

}  // namespace cv
