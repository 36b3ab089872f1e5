#include "shell/names.h"
