// Qt's model tester on an item model for as long as the model lives: it
// checks the model's answers and every change the model announces (rows
// inserted, removed and moved, resets) for the faults hand-written models
// have. Fatal: a fault ends the test program there. The tester fetches
// nothing itself (Qt 6.4's would fetch from inside a reset and then report
// its own fetch); the views and the tests fetch, and it checks what comes.
#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>

inline void watchModel(QAbstractItemModel& model)
{
    auto* tester = new QAbstractItemModelTester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal, &model);
    tester->setUseFetchMore(false);
}
