#pragma once

#include <string>

class TComponent;

// Makes a component of the named class for streaming. Throws Exception for a class the layer
// does not stream.
TComponent* CreateComponent(const std::string& className, TComponent* owner);
