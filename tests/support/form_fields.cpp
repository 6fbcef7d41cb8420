/*
 * Lets window tests treat the form's eight separate field members as one array, so that text i
 * goes to field i, and reduces the recorded messages to their texts for comparison in one step.
 */
#include "form_fields.h"

std::array<TLabeledEdit*, 8> fieldsOf(const TForm1& form) {
    return {form.LabeledEdit1, form.LabeledEdit2, form.LabeledEdit3, form.LabeledEdit4,
            form.LabeledEdit5, form.LabeledEdit6, form.LabeledEdit7, form.LabeledEdit8};
}

void fillFields(const TForm1& form, const std::array<std::string, 8>& texts) {
    const auto fields = fieldsOf(form);
    for (std::size_t i = 0; i < texts.size(); ++i)
        fields[i]->SetText(texts[i]);
}

std::vector<std::string> messageTextsOf(const RecordingDesktop& desktop) {
    std::vector<std::string> texts;
    for (const auto& message : desktop.messages)
        texts.push_back(message.text);
    return texts;
}
