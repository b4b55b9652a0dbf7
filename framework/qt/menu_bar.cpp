#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "framework/menu_item.h"
#include "framework/qt/window_impl.h"
#include "framework/runtime.h"

namespace framework {
namespace {

const char* const kItemProperty = "framework.menuItem";

// Keeps the menu item alive as long as its toolkit action.
struct ItemHolder : QObject {
  ItemHolder(Ref<DesktopMenuItem> i, QObject* parent) : QObject(parent), item(std::move(i)) {}
  Ref<DesktopMenuItem> item;
};

QAction* ActionFor(WindowWidget* widget, QWidget* parentMenu, const Ref<DesktopMenuItem>& item) {
  auto* action = new QAction(QString::fromStdString(item->Text()), parentMenu);
  action->setShortcut(QKeySequence::fromString(QString::fromStdString(item->Shortcut()), QKeySequence::PortableText));
  action->setVisible(item->Visible());
  action->setProperty(kItemProperty, QVariant::fromValue<QObject*>(new ItemHolder(item, action)));
  QObject::connect(action, &QAction::triggered, widget, [widget, item] {
    if (DesktopWindow* window = widget->Owner()) window->RunMenuItem(*item);
  });
  return action;
}

void AddItems(WindowWidget* widget, QMenu* menu, const DesktopMenuItem& parent) {
  for (std::size_t i = 0; i < parent.Count(); ++i) {
    const Ref<DesktopMenuItem> item = parent.MenuAt(i);
    if (item->IsSeparator()) {
      menu->addSeparator()->setVisible(item->Visible());
    } else if (item->Count() > 0) {
      QMenu* submenu = menu->addMenu(QString::fromStdString(item->Text()));
      AddItems(widget, submenu, *item);
    } else {
      menu->addAction(ActionFor(widget, menu, item));
    }
  }
}

Ref<DesktopMenuItem> ItemOf(const QAction* action) {
  auto* holder = dynamic_cast<ItemHolder*>(action->property(kItemProperty).value<QObject*>());
  return holder ? holder->item : nullptr;
}

void RefreshMenu(const DesktopWindow& window, const QMenu& menu) {
  for (QAction* action : menu.actions()) {
    if (action->menu()) {
      RefreshMenu(window, *action->menu());
      continue;
    }
    const Ref<DesktopMenuItem> item = ItemOf(action);
    if (!item) continue;
    // An automatically enabled item is usable when something answers it.
    const bool answered = window.HasMenuHandler(item->Name()) || dynamic_cast<DesktopQuitMenuItem*>(item.get());
    action->setEnabled(item->AutoEnabled() ? answered : item->Enabled());
  }
}

}  // namespace

void InstallMenuBar(DesktopWindow& window, const Ref<DesktopMenuBar>& bar) {
  WindowWidget* widget = window.Internals().widget;
  if (!bar) {
    widget->setMenuWidget(nullptr);
    return;
  }
  auto* menuBar = new QMenuBar(widget);
  for (std::size_t i = 0; i < bar->Count(); ++i) {
    const Ref<DesktopMenuItem> top = bar->MenuAt(i);
    QMenu* menu = menuBar->addMenu(QString::fromStdString(top->Text()));
    menu->menuAction()->setVisible(top->Visible());
    AddItems(widget, menu, *top);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [widget, menu] {
      if (DesktopWindow* owner = widget->Owner()) RefreshMenu(*owner, *menu);
    });
    // Shortcuts of a hidden menu still act: its actions live on the window.
    if (!top->Visible()) widget->addActions(menu->actions());
  }
  widget->setMenuBar(menuBar);
  RefreshMenuEnabling(window);
}

void RefreshMenuEnabling(DesktopWindow& window) {
  QWidget* menuWidget = window.Internals().widget->menuWidget();
  if (!menuWidget) return;
  for (QMenu* menu : menuWidget->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) RefreshMenu(window, *menu);
}

}  // namespace framework
