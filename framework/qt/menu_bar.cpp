/*
 * Mirrors a tree of desktop menu items into Qt menus on a window widget and keeps their enabled
 * states in step with the window's owner. Each leaf item becomes a QAction that carries a holder
 * object as a dynamic property, which keeps the item alive and lets ItemOf recover the item from
 * the action. Triggering an action asks the owner to run the item. Install and the opening of a
 * top menu ask the owner which items are enabled. ActionOfItem finds an action by its item's name.
 */
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "framework/controls/desktop_window.h"
#include "framework/controls/menu_item.h"
#include "framework/qt/window_peer.h"

namespace framework::qt {
namespace {

// Name of the dynamic property that carries an action's ItemHolder; separators and submenu actions
// never get it.
const char* const kItemProperty = "framework.menuItem";

// Keeps the menu item alive as long as its toolkit action.
struct ItemHolder : QObject {
  // Parented to the action, so Qt deletes the holder, and drops its reference, together with the
  // action.
  ItemHolder(Ref<DesktopMenuItem> i, QObject* parent) : QObject(parent), item(std::move(i)) {}
  Ref<DesktopMenuItem> item;
};

// Text, shortcut and visibility are copied once here, and the enabled state is left to
// RefreshMenu. The owner is looked up at each trigger and may be absent, in which case nothing
// runs.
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

// Items with children become submenus filled by recursion, so the tree can nest to any depth; only
// childless items that are not separators become actions.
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
    if (const Ref<DesktopMenuItem> item = ItemOf(action)) action->setEnabled(window.IsMenuItemEnabled(*item));
  }
}

class MenuBarPeer : public backend::MenuBarPeer {
 public:
  explicit MenuBarPeer(WindowWidget& window) : widget_(&window) {}

  void Install(const Ref<DesktopMenuBar>& bar) override {
    if (!bar) {
      widget_->setMenuWidget(nullptr);
      return;
    }
    auto* menuBar = new QMenuBar(widget_);
    for (std::size_t i = 0; i < bar->Count(); ++i) AddTopMenu(*menuBar, bar->MenuAt(i));
    widget_->setMenuBar(menuBar);
    RefreshEnabling();
  }

  // Starts from the menu bar's direct child menus, which are the top menus; RefreshMenu reaches
  // submenus through their menu actions. With no menu bar or no owner, nothing changes.
  void RefreshEnabling() override {
    QWidget* menuWidget = widget_->menuWidget();
    DesktopWindow* owner = widget_->Owner();
    if (!menuWidget || !owner) return;
    for (QMenu* menu : menuWidget->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) RefreshMenu(*owner, *menu);
  }

 private:
  void AddTopMenu(QMenuBar& menuBar, const Ref<DesktopMenuItem>& top) {
    WindowWidget* widget = widget_;
    QMenu* menu = menuBar.addMenu(QString::fromStdString(top->Text()));
    menu->menuAction()->setVisible(top->Visible());
    AddItems(widget, menu, *top);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [widget, menu] {
      if (DesktopWindow* owner = widget->Owner()) RefreshMenu(*owner, *menu);
    });
    // Shortcuts of a hidden menu still act: its actions live on the window.
    if (!top->Visible()) widget->addActions(menu->actions());
  }

  QPointer<WindowWidget> widget_;
};

}  // namespace

QAction* ActionOfItem(const WindowWidget& window, std::string_view itemName) {
  QWidget* bar = window.menuWidget();
  if (!bar) return nullptr;
  for (QAction* action : bar->findChildren<QAction*>()) {
    const Ref<DesktopMenuItem> item = ItemOf(action);
    if (item && item->Name() == itemName) return action;
  }
  return nullptr;
}

std::unique_ptr<backend::MenuBarPeer> NewMenuBarPeer(WindowWidget& window) {
  return std::make_unique<MenuBarPeer>(window);
}

}  // namespace framework::qt
