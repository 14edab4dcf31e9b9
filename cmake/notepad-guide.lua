-- pandoc's plain text for Notepad (cmake/NotepadText.cmake), with the marks a reader of
-- the guide finds their way by: the title underlined with "=", "■ " before a section and
-- "◆ " before a part, each picture its caption in "［図: …］" (a text cannot show the
-- picture), lists as "・item" and "1. item", and each table as plain columns under a rule,
-- or, too wide for a line of 100 columns, as blocks: each row's first cell, the others
-- indented. Paragraphs, list items and those cells are wrapped at 80 columns (the metadata
-- notepad-columns, 0 for none), as Notepad shows them with word wrap off, by the Japanese
-- rules (wrap below); the column tables and code blocks stay as they are.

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

-- Where a line may break: at a space, or between two full-width characters, never in a
-- run of ASCII (a word, number, path, option) nor where ASCII touches full-width text
-- without a space ("Vemo_2等分.bat"), save after a Japanese stop or before an opening
-- bracket. A key name "Alt + S", "N − 1" (an operator standing alone) and a number with
-- its unit or counter ("455 mm", "3 個") keep together, and no line starts with a closing
-- mark nor ends with an opening one (禁則).
local no_start = {}
for _, code in utf8.codes("、。，．,.）)」』】〕］]｝}〉》・ー：:；;！!？?％%ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞヽヾ…°‐–〜～") do
  no_start[code] = true
end
local no_end = {}
for _, code in utf8.codes("（(「『【〔［[｛{〈《") do no_end[code] = true end
local stops = {}
for _, code in utf8.codes("、。，．）」』】〕］｝〉》：；！？") do stops[code] = true end
local joins = {}
for _, code in utf8.codes("+−-×=") do joins[code] = true end

local function wide(code) return not (code < 0x80 or (code >= 0xFF61 and code <= 0xFF9F)) end

local function digit(code) return code >= 0x30 and code <= 0x39 end

-- Whether a line may break between two characters that touch.
local function touching(a, b)
  return not no_start[b] and not no_end[a]
      and ((wide(a) and wide(b)) or (wide(a) and stops[a]) or (wide(b) and no_end[b]))
end

-- Whether a line may break at the spaces codes[first..last].
local function spaced(codes, first, last)
  local before, after = codes[first - 1], codes[last + 1]
  local lone_before = joins[before] and (codes[first - 2] or 0x20) == 0x20
  local lone_after = joins[after] and (codes[last + 2] or 0x20) == 0x20
  return not lone_before and not lone_after and not no_start[after] and not no_end[before]
      and not (digit(before) and not digit(after))
end

-- The line's pieces that stay whole, each with the spaces before it, where the line may
-- break.
local function pieces(text)
  local codes = {}
  for _, code in utf8.codes(text) do table.insert(codes, code) end
  local list, k = {}, 1
  while k <= #codes do
    local first = k
    while codes[k] == 0x20 do k = k + 1 end
    if k > #codes then break end
    local spaces = string.rep(" ", k - first)
    local breaks = first > 1 and (k > first and spaced(codes, first, k - 1)
      or k == first and touching(codes[k - 1], codes[k]))
    if #list == 0 or breaks then
      table.insert(list, {space = spaces, text = "", width = 0})
    else
      list[#list].text = list[#list].text .. spaces
      list[#list].width = list[#list].width + #spaces
    end
    local piece = list[#list]
    repeat
      piece.text = piece.text .. utf8.char(codes[k])
      piece.width = piece.width + (wide(codes[k]) and 2 or 1)
      k = k + 1
    until k > #codes or codes[k] == 0x20 or touching(codes[k - 1], codes[k])
  end
  return list
end

local columns = 80

-- One line of text as lines of at most `columns`: the first after `first`, the others
-- after `indent` spaces. A piece wider than a whole line stays whole on a line of its own.
local function wrap(text, first, indent)
  if columns <= 0 then return first .. text end
  local lines, line, used = {}, first, width(first)
  for k, piece in ipairs(pieces(text)) do
    if k > 1 and used + #piece.space + piece.width > columns then
      table.insert(lines, line)
      line, used = string.rep(" ", indent) .. piece.text, indent + piece.width
    else
      line, used = line .. piece.space .. piece.text, used + #piece.space + piece.width
    end
  end
  table.insert(lines, line)
  return table.concat(lines, "\n")
end

-- Inlines as pandoc writes them in plain text, one string per line (a hard line break
-- starts another).
local function plain(inlines)
  local text = pandoc.write(pandoc.Pandoc({pandoc.Plain(inlines)}), "plain",
    {wrap_text = "wrap-none"})
  local lines = {}
  for line in (text:gsub("\n+$", "") .. "\n"):gmatch("(.-)\n") do table.insert(lines, line) end
  return lines
end

-- Lines of text each wrapped, the first after `first`, the rest under the text.
local function wrapped(lines, first, indent)
  local out = {}
  for k, line in ipairs(lines) do
    table.insert(out, wrap(line, k == 1 and first or string.rep(" ", indent), indent))
  end
  return table.concat(out, "\n")
end

-- Text as it stands. Its line end makes pandoc part it from the next block by a blank
-- line, which it leaves out between two raw blocks.
local function raw(text) return pandoc.RawBlock("plain", text .. "\n") end

function Header(header)
  local text = pandoc.utils.stringify(header.content)
  if header.level == 1 then
    return raw(text .. "\n" .. string.rep("=", width(text)))
  end
  return pandoc.Para({pandoc.Str((header.level == 2 and "■ " or "◆ ") .. text)})
end

function Image(image)
  return pandoc.Str("［図: " .. pandoc.utils.stringify(image.caption) .. "］")
end

-- A list of one-paragraph items as lines with their marks, each item's further lines under
-- its text; any other list stays pandoc's.
local function marked(items, mark)
  local texts = {}
  for k, item in ipairs(items) do
    if #item ~= 1 or (item[1].t ~= "Plain" and item[1].t ~= "Para") then return nil end
    table.insert(texts, wrapped(plain(item[1].content), mark(k), width(mark(k))))
  end
  return raw(table.concat(texts, "\n"))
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
      for k, cell in ipairs(rows[r]) do
        table.insert(lines, wrap(cell, k > 1 and "    " or "", k > 1 and 4 or 0))
      end
      if r < #rows then table.insert(lines, "") end
    end
  end
  return raw(table.concat(lines, "\n"))
end

-- The paragraphs (and the parts' titles) wrapped last, once the marks are in place.
local function paragraphs(doc)
  local blocks = {}
  for _, block in ipairs(doc.blocks) do
    if block.t == "Para" or block.t == "Plain" then
      block = raw(wrapped(plain(block.content), "", 0))
    end
    table.insert(blocks, block)
  end
  doc.blocks = blocks
  return doc
end

-- The width is read first: the lists and tables are wrapped as they are made.
return {
  {Meta = function(meta)
    if meta["notepad-columns"] then
      columns = tonumber(pandoc.utils.stringify(meta["notepad-columns"]))
    end
  end},
  {Header = Header, Image = Image, BulletList = BulletList, OrderedList = OrderedList,
   Table = Table, Pandoc = paragraphs},
}
