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
    // Grey, not viewed, is the window colour the grid hands down to its labels.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

NumberGrid::NumberGrid(int count, QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("Frame3"));
    // The grid fills with its base colour, light yellow, and hands its window colour, the grey of
    // a question not viewed, down to its labels: one palette here is much cheaper to set up than
    // one for each of the fifty labels, which a panel's first show would otherwise wait for.
    setBackgroundRole(QPalette::Base);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, storedColor(0x00C0FFFF));
    colours.setColor(QPalette::Window, statusColor(QuestionStatus::NotViewed));
    setPalette(colours);
    setAutoFillBackground(true);
    for (int number = 1; number <= count; ++number) {
        auto *label = new NumberLabel(number, this);
        connect(label, &NumberLabel::clicked, this, &NumberGrid::numberClicked);
    }
}

} // namespace Trainer
