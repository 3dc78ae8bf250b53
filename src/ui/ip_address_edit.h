// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFrame>
#include <QLineEdit>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

// An IPv4 address field: four number fields of 0 .. 255 behind one frame.
// A field may be blank; "." or a space moves on to the next field, and a
// field that holds three digits moves on by itself. A field reached from the
// keyboard has its number selected; a lone 0 is typed over; a dotted
// address pasted into any field fills all four.
class CIpAddressEdit : public QFrame {
  Q_OBJECT
 public:
  static constexpr int kFieldCount = 4;
  using Numbers = std::array<std::optional<int32_t>, kFieldCount>;

  explicit CIpAddressEdit(QWidget* parent = nullptr);

  QLineEdit* Field(int index) const { return m_fields[static_cast<size_t>(index)]; }
  // Shows the low eight bits of `value`, or a blank field.
  void SetField(int index, std::optional<int32_t> value);
  // The field's number; std::nullopt when it is blank.
  std::optional<int32_t> FieldValue(int index) const;
  void SetFields(const Numbers& numbers);
  void Clear();

  // The four fields as "%d.%d.%d.%d"; a blank field counts as 0.
  std::string AddressText() const;
  // Shows the numbers of a dotted text, each modulo 256; a number that the
  // text does not supply shows `missing` (blank when not given).
  void SetAddressText(const std::string& text, std::optional<int32_t> missing = std::nullopt);

  // Up to four decimal numbers separated by dots, read as C's
  // sscanf("%d.%d.%d.%d") reads them: reading stops at the first part that
  // does not fit, and the numbers after it are missing.
  static Numbers ParseDotted(const std::string& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int IndexOf(QObject* field) const;
  // Fills the fields from a dotted address on the clipboard; false when the
  // clipboard holds none (the field then pastes as usual).
  bool PasteAddress();
  void MoveTo(int index, bool selectAll, bool atEnd);

  std::array<QLineEdit*, kFieldCount> m_fields{};
  // The field entered by the automatic advance after a third digit: a "."
  // typed next belongs to the number just finished, so it moves nowhere.
  int m_advancedTo = -1;
};
