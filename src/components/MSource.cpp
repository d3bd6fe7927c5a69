#include "components/MSource.h"

MSource::MSource(MProject* project, double x, double y)
    : Element(project, x, y)
{
    kinds |= kKind;
    buildType = BUILD_TYPE::COMMENT_ONLY;
    maxAdd = 40;
    max = 400;
    isTagVisible = false;
}
