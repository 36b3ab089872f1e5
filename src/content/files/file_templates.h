#pragma once

#include "content/workshop/workshop.h"

namespace jovra {

/// Blueprints of the file manager's row and of its four panels.
Object& FileRow();
Object& SaveFilePanel();
Object& ModFilePanel();
Object& ZipFilePanel();
Object& SelectedFilesPanel();

} // namespace jovra
