// A bottom file that reaches up: the layer check must refuse it.
#include "play/top.h"
