#include "numberlabels.h"

#include "constants.h"

#include <array>

namespace Trainer {

namespace {

// Numbers 34 to 50 keep the names their labels had when the panels were first drawn.
constexpr std::array<int, 17> HighNumberLabels = {143, 147, 162, 166, 170, 174, 178, 4, 2,
                                                  1,   6,   8,   9,   10,  12,  14,  16};

} // namespace

QString numberLabelName(int number)
{
    Q_ASSERT_X(number >= 1 && number <= MaxQuestionNumber, "numberLabelName", "no such number");
    int label = 0;
    if (number <= 3)
        label = 2 * number + 1;
    else if (number <= 33)
        label = 2 * number + 3;
    else
        label = HighNumberLabels.at(number - 34);
    return QStringLiteral("Label%1").arg(label);
}

} // namespace Trainer
