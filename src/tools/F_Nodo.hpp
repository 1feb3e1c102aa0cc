#pragma once
// The two twin windows of the Moon's mean ascending and descending node
// passing through the vernal point on or after 1 January of a year.

#include "tools/ToolWindow.hpp"
#include "tools/vernal_node.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvo {

class NodeWindow : public ToolWindow {
    Q_OBJECT

protected:
    NodeWindow(WindowHost& host, const QString& name, LunarNode node);

private slots:
    void Calcola_Click();

private:
    LunarNode m_node;
    QLineEdit* ann22;
    QRadioButton* AC0;
    QRadioButton* AC1;
    QPushButton* Calcola;
    QPushButton* Esci;
    QLabel* Label1;
    QLabel* Label2;
};

class F_Nodoasc final : public NodeWindow {
    Q_OBJECT

public:
    explicit F_Nodoasc(WindowHost& host);
};

class F_Nododis final : public NodeWindow {
    Q_OBJECT

public:
    explicit F_Nododis(WindowHost& host);
};

}  // namespace orvo
