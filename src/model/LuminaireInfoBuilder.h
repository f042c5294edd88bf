// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The luminaire information as text: one line per system with its description, luminaire type
// and fitting, grouped under the alternatives' names in a comparative project. Pure.

#include "model/StyledLine.h"

namespace lumora {

class ProjectData;
class ProjectRecord;

namespace luminfo {

TextStyle headerStyle();  // Courier New 12, pure blue
TextStyle systemStyle();  // Courier New 12, black
TextStyle headingStyle(); // Courier New 12, pure red, bold

} // namespace luminfo

// The lines of the luminaire information. Columns line up under the header's words; only
// systems 1..6 are ever read, whatever counts a damaged record holds. A system whose data came
// from a photometric file has a line naming it below its own.
StyledLines buildLuminaireInfo(const ProjectRecord& rec);
StyledLines buildLuminaireInfo(const ProjectRecord& rec, const ProjectData& data);

} // namespace lumora
