#include "choice_runs.h"

#include <optional>

namespace verakel {

namespace {

qsizetype FirstNonBlank(const QString& text) {
    qsizetype at = 0;
    while (at < text.size() && text.at(at).isSpace()) {
        ++at;
    }
    return at;
}

}  // namespace

bool IsLetterFamily(Family family) {
    return family == Family::Latin || family == Family::Cyrillic || family == Family::Greek ||
           family == Family::Georgian;
}

// A line's label as the structure reads it: the word processor's
// numbering, or the label typed at the line's start where that says more
// (letters typed in a bulleted or numbered list).
LineLabel Effective(const TextLine& line) {
    LineLabel out;
    out.level = line.level;
    if (line.code) {
        out.textStart = FirstNonBlank(line.text);
        return out;
    }
    const Label& typed = line.typed;
    const Label& numbering = line.numbering;
    const bool listed = numbering.IsEnumerated() || numbering.family == Family::Bullet;
    const bool typedLetter =
        typed.IsEnumerated() && IsLetterFamily(typed.family) && typed.style != u" ";
    if (!listed || (numbering.family == Family::Bullet && typed.IsEnumerated()) ||
        (numbering.family == Family::Number && typedLetter)) {
        out.label = typed;
        out.textStart = typed.end;
        if (listed && out.label.before == Sign::None) {
            out.label.before = Sign::Bullet;
            out.label.glyph = numbering.glyph;
        }
        return out;
    }
    out.label = numbering;
    out.automatic = true;
    out.list = line.list;
    out.textStart = FirstNonBlank(line.text);
    if (typed.family == Family::Bullet) {
        // A star, tick or box typed in a list item is its sign.
        out.label.before = typed.before;
        out.label.glyph = typed.glyph;
        out.textStart = typed.end;
    } else if (typed.IsEnumerated() && typed.family == numbering.family && typed.style != u" ") {
        out.textStart = typed.end;  // the numbering typed again
        out.label.after = typed.after;
    }
    return out;
}

namespace {

bool CanBeChoice(const LineLabel& label) {
    const Label& l = label.label;
    if (l.family == Family::Bullet) {
        return true;
    }
    // Typed numbers number questions, unless set in under one.
    return l.IsEnumerated() && l.word.isEmpty() && !l.outline &&
           (l.family != Family::Number || label.automatic || label.level > 0);
}

bool StartsRun(const LineLabel& label) {
    if (!CanBeChoice(label)) {
        return false;
    }
    const Label& l = label.label;
    return l.family == Family::Bullet || label.automatic || l.value == 1 || l.romanValue == 1;
}

// Whether a label is the next of a run's siblings.
bool Continues(Run& run, const LineLabel& next) {
    const LineLabel& first = run.items.front().label;
    const LineLabel& last = run.items.back().label;
    const Label& k = first.label;
    const Label& l = next.label;
    if (next.automatic != first.automatic || next.level != first.level || !CanBeChoice(next)) {
        return false;
    }
    if (k.family == Family::Bullet || l.family == Family::Bullet) {
        return k.family == l.family && k.style == l.style;
    }
    if (l.style != k.style || l.upper != k.upper) {
        return false;
    }
    if (first.automatic) {
        if (run.items.size() == 1 && k.romanValue == 1 && l.family == Family::Roman) {
            run.roman = true;
        }
        return next.list == first.list;
    }
    const int lastValue = run.roman ? last.label.romanValue : last.label.value;
    if (!run.roman && l.family == k.family && l.value == lastValue + 1) {
        return true;
    }
    // "i", "ii", "iii": roman numerals, whose first reads as a letter too.
    if ((run.roman || run.items.size() == 1) && k.romanValue == 1 &&
        l.romanValue == (run.roman ? lastValue : 1) + 1) {
        run.roman = true;
        return true;
    }
    return false;
}

bool SameLook(const TextLine& a, const TextLine& b) {
    const unsigned look = a.LooksOver(0, a.text.size());
    return look != 0 && (look & ~static_cast<unsigned>(kCode)) != 0 &&
           look == b.LooksOver(0, b.text.size()) &&
           a.ColourOver(0, a.text.size()) == b.ColourOver(0, b.text.size());
}

// Whether a line goes on with the sentence of the line before: that one
// stops with no mark at its end, this one begins with a small letter.
bool GoesOn(const TextLine& before, const TextLine& line) {
    const QString end = before.text.trimmed();
    const QString start = line.text.trimmed();
    if (end.isEmpty() || start.isEmpty() || line.code || before.code) {
        return false;
    }
    const QChar last = end.back();
    return last.isLetterOrNumber() && start.front().isLower() && !LooksLikeCode(line) &&
           before.ColourOver(0, before.text.size()) == line.ColourOver(0, line.text.size());
}

// Finds the runs of sibling choices, and which run each line belongs to.
class RunFinder {
  public:
    RunFinder(const DocumentLines& lines, const std::vector<LineLabel>& labels)
        : lines_(lines.lines), labels_(labels), runOf_(labels.size(), -1) {}

    std::vector<Run> Find(std::vector<int>& runOf) {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            i = Take(i);
        }
        Close();
        runOf = std::move(runOf_);
        return std::move(runs_);
    }

  private:
    std::size_t Take(std::size_t i) {
        const LineLabel& label = labels_[i];
        if (label.label.family != Family::None && !lines_[i].heading) {
            if (open_ && Continues(*open_, label)) {
                open_->items.push_back({i, {}, label});
                return i;
            }
            Close();
            if (StartsRun(label)) {
                open_ = Run{};
                open_->items.push_back({i, {}, label});
            }
            return i;
        }
        if (!open_) {
            return i;
        }
        // A heading or an answer line after the choices is none of them.
        if (lines_[i].heading || AnswerLineShape(lines_[i].text)) {
            Close();
            return i;
        }
        ChoiceLines& last = open_->items.back();
        const std::size_t lastLine = last.more.empty() ? last.line : last.more.back();
        if (lines_[i].block == lines_[lastLine].block && lines_[i].piece > 0) {
            last.more.push_back(i);  // broken off the choice by a line break
            return i;
        }
        // Between two of the run's choices: the first one's text.
        constexpr std::size_t kMostBetween = 3;
        for (std::size_t j = i + 1; j < lines_.size() && j <= i + kMostBetween; ++j) {
            if (lines_[j].heading) {
                break;
            }
            if (labels_[j].label.family == Family::None) {
                continue;
            }
            Run probe = *open_;
            if (Continues(probe, labels_[j])) {
                for (std::size_t k = i; k < j; ++k) {
                    last.more.push_back(k);
                }
                return j - 1;
            }
            break;
        }
        // Formatted as the choice is (bold, in colour), or going on with
        // a small letter where the choice stops mid-sentence: the same
        // choice run over a second paragraph.
        if (!lines_[i].heading &&
            (SameLook(lines_[last.line], lines_[i]) || GoesOn(lines_[lastLine], lines_[i]))) {
            last.more.push_back(i);
            return i;
        }
        Close();
        return i;
    }

    void Close() {
        // Letters with no mark after them ("A Paris") are choices only
        // three or more in a row: two may begin two sentences.
        const bool weak = open_ && (open_->items.front().label.label.style == u" " ||
                                    open_->items.front().label.label.tight);
        if (open_ && open_->items.size() >= (weak ? 3U : 2U)) {
            open_->family = open_->roman ? Family::Roman : open_->items.front().label.label.family;
            const int index = static_cast<int>(runs_.size());
            for (const ChoiceLines& item : open_->items) {
                runOf_[item.line] = index;
                for (const std::size_t more : item.more) {
                    runOf_[more] = index;
                }
            }
            runs_.push_back(std::move(*open_));
        }
        open_.reset();
    }

    const std::vector<TextLine>& lines_;
    const std::vector<LineLabel>& labels_;
    std::vector<int> runOf_;
    std::vector<Run> runs_;
    std::optional<Run> open_;
};

}  // namespace

std::size_t LastLine(const Run& run) {
    const ChoiceLines& last = run.items.back();
    return last.more.empty() ? last.line : last.more.back();
}

std::vector<Run> FindRuns(const DocumentLines& lines, const std::vector<LineLabel>& labels,
                          std::vector<int>& runOf) {
    return RunFinder(lines, labels).Find(runOf);
}

// Whether two runs letter their choices alike.
bool SameChoiceScheme(const Run& a, const Run& b) {
    const LineLabel& x = a.items.front().label;
    const LineLabel& y = b.items.front().label;
    return a.family == b.family && x.automatic == y.automatic &&
           (a.family == Family::Number || x.label.upper == y.label.upper) &&
           x.label.style == y.label.style;
}

}  // namespace verakel
