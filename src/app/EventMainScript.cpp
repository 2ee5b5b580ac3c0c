#include "app/EventMainScript.h"
