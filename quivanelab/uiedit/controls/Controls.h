#pragma once

// The controls that layouts are made of, for a screen that uses many of them.

#include "quivanelab/uiedit/controls/UEPButton.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPCheckBox.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/controls/UEPGauge.h"
#include "quivanelab/uiedit/controls/UEPImageBox.h"
#include "quivanelab/uiedit/controls/UEPLabel.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/controls/UEPTableControl.h"
#include "quivanelab/uiedit/controls/UEPTextBox.h"
#include "quivanelab/uiedit/controls/UEPTextInput.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
