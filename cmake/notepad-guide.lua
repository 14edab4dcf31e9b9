-- pandoc's plain text for Notepad (cmake/NotepadText.cmake), with the marks a reader of
-- the guide finds their way by: the title underlined with "=", "■ " before a section and
-- "◆ " before a part, each picture its caption in "［図: …］" (a text cannot show the
-- picture), lists as "・item" and "1. item", and each table as plain columns under a rule,
-- or, too wide for a line of 100 columns, as blocks: each row's first cell, the others
-- indented.

-- Columns in a fixed font on a Japanese Windows: the bytes in CP932, one for ASCII and the
-- half-width katakana, two for everything else (pandoc counts "…" or "−" as one).
local function width(text)
  local columns = 0
  for _, code in utf8.codes(text) do
    local narrow = code < 0x80 or (code >= 0xFF61 and code <= 0xFF9F)
    columns = columns + (narrow and 1 or 2)
  end
  return columns
end

function Header(header)
  local text = pandoc.utils.stringify(header.content)
  if header.level == 1 then
    return pandoc.RawBlock("plain", text .. "\n" .. string.rep("=", width(text)))
  end
  return pandoc.Para({pandoc.Str((header.level == 2 and "■ " or "◆ ") .. text)})
end

function Image(image)
  return pandoc.Str("［図: " .. pandoc.utils.stringify(image.caption) .. "］")
end

-- A list of one-paragraph items as lines with their marks; any other list stays pandoc's.
local function marked(items, mark)
  local inlines = {}
  for k, item in ipairs(items) do
    if #item ~= 1 or (item[1].t ~= "Plain" and item[1].t ~= "Para") then return nil end
    if k > 1 then table.insert(inlines, pandoc.LineBreak()) end
    table.insert(inlines, pandoc.Str(mark(k)))
    for _, inline in ipairs(item[1].content) do table.insert(inlines, inline) end
  end
  return pandoc.Plain(inlines)
end

function BulletList(list)
  return marked(list.content, function() return "・" end)
end

function OrderedList(list)
  return marked(list.content, function(k) return (list.start + k - 1) .. ". " end)
end

function Table(tbl)
  local rows = {}
  local function add(row)
    local cells = {}
    for _, cell in ipairs(row.cells) do
      table.insert(cells, pandoc.utils.stringify(cell.contents))
    end
    table.insert(rows, cells)
  end
  for _, row in ipairs(tbl.head.rows) do add(row) end
  for _, body in ipairs(tbl.bodies) do
    for _, row in ipairs(body.body) do add(row) end
  end
  local widths, total = {}, 0
  for _, cells in ipairs(rows) do
    for k, cell in ipairs(cells) do widths[k] = math.max(widths[k] or 0, width(cell)) end
  end
  for k, w in ipairs(widths) do total = total + w + (k > 1 and 2 or 0) end
  local lines = {}
  if total <= 100 then
    for r, cells in ipairs(rows) do
      local line = ""
      for k, cell in ipairs(cells) do
        line = line .. cell .. (k < #cells and string.rep(" ", widths[k] - width(cell) + 2) or "")
      end
      table.insert(lines, (line:gsub(" +$", "")))
      if r == 1 then table.insert(lines, string.rep("-", total)) end
    end
  else
    -- The header is left out: the text before the table names what it lists.
    for r = 2, #rows do
      for k, cell in ipairs(rows[r]) do table.insert(lines, (k > 1 and "    " or "") .. cell) end
      if r < #rows then table.insert(lines, "") end
    end
  end
  return pandoc.RawBlock("plain", table.concat(lines, "\n"))
end
