/*
 * Fills a list view in report form from a ControlView. ApplyTableView sets the headings as columns
 * first, so the cells of later columns have a column to go in, then the rows, then the column
 * widths. The rows are rebuilt only when some cell's text differs from the view. After that the
 * selection and focus are moved to view.selected and that row is scrolled into sight. SelectedRow
 * reads back the first selected row, which the frame compares with the view.
 */
#include "platform/native_window_win32.h"

#include <algorithm>

// A table: a list view in report form, one row per item of the leading list, one column for it
// and for each further list, under the columns' headings. Its rows are one line each, so a
// row's figures cannot scroll away from its name.

namespace native {

namespace {

// The figures' columns are never narrower than kWidestFigure in the list's font.
constexpr int kCellPadding = 16;  // a column's room beyond its widest text, at 96 dpi
constexpr wchar_t kWidestFigure[] = L"0000";

std::wstring CellText(HWND list, int row, int column) {
  // At most 255 characters come back, since the buffer of 256 includes the terminator; a negative
  // count gives an empty text.
  std::wstring text(256, L'\0');
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = text.data();
  item.cchTextMax = static_cast<int>(text.size());
  const LRESULT length = ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                                        reinterpret_cast<LPARAM>(&item));
  text.resize(static_cast<size_t>(std::max<LRESULT>(length, 0)));
  return text;
}

std::vector<std::wstring> RowOf(const ControlView& view, size_t row) {
  // The first cell comes from items, then one cell from each column list. A list shorter than
  // items gives empty cells for the rows it lacks.
  std::vector<std::wstring> cells{WideFromAnsi(view.items[row])};
  for (const std::vector<std::string>& column : view.columns) {
    cells.push_back(row < column.size() ? WideFromAnsi(column[row]) : std::wstring());
  }
  return cells;
}

void SetHeadings(HWND list, const std::vector<std::string>& headings) {
  const HWND header = reinterpret_cast<HWND>(::SendMessageW(list, LVM_GETHEADER, 0, 0));
  // The current number of columns is read from the header control, and is zero when there is none.
  int count =
      header != nullptr ? static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
  // Columns beyond the headings are deleted from the last one down.
  while (count > static_cast<int>(headings.size())) {
    ::SendMessageW(list, LVM_DELETECOLUMN, static_cast<WPARAM>(--count), 0);
  }
  for (size_t i = 0; i < headings.size(); ++i) {
    std::wstring text = WideFromAnsi(headings[i]);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_SUBITEM | LVCF_FMT;
    // The first column, the names, is aligned left, and the others right, as figures.
    column.fmt = i == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT;
    column.pszText = text.data();
    column.iSubItem = static_cast<int>(i);
    // Columns that already exist are relabelled in place, and the missing ones are inserted at
    // their index.
    const UINT message = static_cast<int>(i) < count ? LVM_SETCOLUMNW : LVM_INSERTCOLUMNW;
    ::SendMessageW(list, message, i, reinterpret_cast<LPARAM>(&column));
  }
}

bool ShowsRows(HWND list, const ControlView& view) {
  // A different row count means a rebuild, before any cell is read.
  if (::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) != static_cast<LRESULT>(view.items.size())) {
    return false;
  }
  for (size_t row = 0; row < view.items.size(); ++row) {
    const std::vector<std::wstring> cells = RowOf(view, row);
    for (size_t column = 0; column < cells.size(); ++column) {
      if (CellText(list, static_cast<int>(row), static_cast<int>(column)) != cells[column]) {
        return false;
      }
    }
  }
  return true;
}

void SetRows(HWND list, const ControlView& view) {
  // Leaving matching rows alone keeps the list's selection and scroll position.
  if (ShowsRows(list, view)) return;
  ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  ::SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  for (size_t row = 0; row < view.items.size(); ++row) {
    std::vector<std::wstring> cells = RowOf(view, row);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(row);
    // The row's first cell is inserted with the item; the further columns are set as subitems by
    // the same row index.
    item.pszText = cells[0].data();
    ::SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    for (size_t column = 1; column < cells.size(); ++column) {
      LVITEMW cell{};
      cell.iSubItem = static_cast<int>(column);
      cell.pszText = cells[column].data();
      ::SendMessageW(list, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&cell));
    }
  }
  ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  ::InvalidateRect(list, nullptr, TRUE);
}

// Only the bits in mask are set to state; a row of -1 applies the change to every row.
void SetState(HWND list, int row, UINT state, UINT mask) {
  LVITEMW item{};
  item.stateMask = mask;
  item.state = state;
  ::SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

int SelectedRow(HWND list) {
  // A start of -1 searches from the first row, and the result is -1 when no row is selected.
  return static_cast<int>(
      ::SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void PrepareTable(HWND list) {
  const LPARAM styles = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES;
  ::SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, styles, styles);
}

void ApplyTableView(HWND list, const ControlView& view, unsigned what) {
  if (what & kItemsChanged) {
    SetHeadings(list, view.headings);
    SetRows(list, view);
    FitTableColumns(list, view.headings);
  }
  // The state is touched only when the table's selection differs from the view's.
  if ((what & (kItemsChanged | kSelectionChanged)) && SelectedRow(list) != view.selected) {
    if (view.selected < 0) {
      SetState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);  // -1: every row
    } else {
      SetState(list, view.selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
  }
  // FALSE asks for the row to be shown entirely, not only in part.
  if ((what & (kItemsChanged | kSelectionChanged)) && view.selected >= 0) {
    ::SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(view.selected), FALSE);
  }
}

void FitTableColumns(HWND list, const std::vector<std::string>& headings) {
  // Without headings there are no columns to size.
  if (headings.empty()) return;
  RECT client{};
  ::GetClientRect(list, &client);
  const int padding = ScaleLength(kCellPadding, DpiOf(list));
  const auto width_of = [list](const std::wstring& text) {
    return static_cast<int>(
        ::SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str())));
  };
  int figures = 0;
  // Each figure column gets the wider of its heading and kWidestFigure, plus padding. The name
  // column then gets what is left of the client width, and never less than its own heading plus
  // padding. In a 500-pixel client with two 60-pixel figure columns, the names get 380.
  for (size_t i = 1; i < headings.size(); ++i) {
    const int width =
        std::max(width_of(WideFromAnsi(headings[i])), width_of(kWidestFigure)) + padding;
    ::SendMessageW(list, LVM_SETCOLUMNWIDTH, i, width);
    figures += width;
  }
  // The first column, the names, takes the rest.
  const int rest = client.right - client.left - figures;
  ::SendMessageW(list, LVM_SETCOLUMNWIDTH, 0,
                 std::max(rest, width_of(WideFromAnsi(headings[0])) + padding));
}

}  // namespace native
