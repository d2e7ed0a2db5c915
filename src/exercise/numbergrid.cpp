#include "numbergrid.h"

#include "common/colors.h"
#include "common/numberlabels.h"
#include "common/questionstatus.h"
#include "common/twips.h"

namespace Trainer {

NumberLabel::NumberLabel(int number, QWidget *parent)
    : ClickableLabel(QString::number(number), parent), m_number(number)
{
    connect(this, &ClickableLabel::clicked, this, [this] { emit clicked(m_number); });
    setObjectName(numberLabelName(number));
    setAlignment(Qt::AlignCenter);
    const int column = (number - 1) % 10;
    const int row = (number - 1) / 10;
    setGeometry(twipsRect(240 + 480 * column, 240 + 360 * row, 375, 255));
    setStatus(this, QuestionStatus::NotViewed);
}

NumberGrid::NumberGrid(int count, QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("Frame3"));
    setBackColor(this, vbColor(0x00C0FFFF));
    for (int number = 1; number <= count; ++number) {
        auto *label = new NumberLabel(number, this);
        connect(label, &NumberLabel::clicked, this, &NumberGrid::numberClicked);
    }
}

} // namespace Trainer
